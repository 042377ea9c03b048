#include "foundation/data_file_parser.h"

#include <algorithm>
#include <array>

#include "platform/sys/text.h"

namespace {

// A lower-case key against a name in any case, ordered as platform::Compare_Text orders them: the
// key side is lowered once when the record is read, not at every comparison.
int Compare_Key(std::string_view key, std::string_view name) {
    const size_t n = key.size() < name.size() ? key.size() : name.size();
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(key[i]);
        const auto b = static_cast<unsigned char>(platform::To_Lower(name[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (key.size() == name.size()) return 0;
    return key.size() < name.size() ? -1 : 1;
}

}  // namespace

std::vector<TRecord_Names::Entry>::const_iterator TRecord_Names::Lower_Bound(std::string_view name) const {
    return std::lower_bound(entries_.begin(), entries_.end(), name,
                            [this](const Entry& e, std::string_view n) { return Compare_Key(Key(e.name), n) < 0; });
}

void TRecord_Names::Add_Key(std::string_view name) {
    if (key_starts_.empty()) key_starts_.push_back(0);
    const size_t at = keys_.size();
    keys_.resize(at + name.size());
    std::transform(name.begin(), name.end(), keys_.begin() + long(at), platform::To_Lower);
    key_starts_.push_back(keys_.size());
}

void TRecord_Names::Add(std::string_view name, int32_t value_index) {
    const auto it = Lower_Bound(name);
    if (it != entries_.end() && Compare_Key(Key(it->name), name) == 0) {
        entries_[static_cast<size_t>(it - entries_.begin())].value = value_index;
        return;
    }
    names_.emplace_back(name);
    Add_Key(name);
    entries_.insert(it, Entry{static_cast<uint32_t>(names_.size() - 1), value_index});
}

namespace {

// Below this many names a range is finished by insertion; above, it is split by its next byte.
constexpr size_t Record_Sort_Cutoff = 32;

// Sorts Order (name numbers) by Key, stably (equal keys keep their order), in time linear in the
// bytes of the keys: a most-significant-byte radix sort with its pending ranges on a stack of its
// own, so that no name length can deepen the call stack.
template <class Key_Of>
void Radix_Sort_Names(std::vector<uint32_t>& order, std::vector<uint32_t>& scratch, const Key_Of& key) {
    struct Range {
        size_t lo, hi, depth;
    };
    std::vector<Range> pending{{0, order.size(), 0}};
    scratch.resize(order.size());
    std::array<size_t, 258> counts{};
    while (!pending.empty()) {
        const Range r = pending.back();
        pending.pop_back();
        if (r.hi - r.lo <= Record_Sort_Cutoff) {
            for (size_t i = r.lo + 1; i < r.hi; ++i) {
                const uint32_t n = order[i];
                const std::string_view k = key(n).substr(r.depth);
                size_t j = i;
                for (; j > r.lo && key(order[j - 1]).substr(r.depth) > k; --j) order[j] = order[j - 1];
                order[j] = n;
            }
            continue;
        }
        // A prefix every key of the range shares moves nothing: it is stepped over at once, not
        // byte by byte with a full count each (keys sharing a megabyte would cost that many counts).
        {
            const std::string_view first = key(order[r.lo]);
            size_t common = first.size();
            for (size_t i = r.lo + 1; i < r.hi && common > r.depth; ++i) {
                const std::string_view k = key(order[i]);
                const size_t limit = std::min(common, k.size());
                size_t d = r.depth;
                while (d < limit && k[d] == first[d]) ++d;
                common = d;
            }
            if (common > r.depth) {
                pending.push_back({r.lo, r.hi, common});
                continue;
            }
        }
        // Bucket 0: the keys that end here (all equal); bucket b + 1: the next byte is b.
        const auto bucket = [&](uint32_t n) {
            const std::string_view k = key(n);
            return r.depth < k.size() ? size_t(static_cast<unsigned char>(k[r.depth])) + 1 : size_t(0);
        };
        counts.fill(0);
        for (size_t i = r.lo; i < r.hi; ++i) ++counts[bucket(order[i]) + 1];
        // A byte every key of the range shares (a common prefix) moves nothing.
        if (const size_t all = r.hi - r.lo; std::find(counts.begin(), counts.end(), all) != counts.end()) {
            if (counts[1] != all) pending.push_back({r.lo, r.hi, r.depth + 1});
            continue;
        }
        for (size_t b = 1; b < counts.size(); ++b) counts[b] += counts[b - 1];
        for (size_t i = r.lo; i < r.hi; ++i) scratch[r.lo + counts[bucket(order[i])]++] = order[i];
        std::copy(scratch.begin() + long(r.lo), scratch.begin() + long(r.hi), order.begin() + long(r.lo));
        // counts[b] is now where bucket b ends; bucket 0 needs nothing more.
        for (size_t b = 1; b < 257; ++b)
            if (counts[b] - counts[b - 1] > 1) pending.push_back({r.lo + counts[b - 1], r.lo + counts[b], r.depth + 1});
    }
}

}  // namespace

void TRecord_Names::Assign(std::vector<std::string>& names) {
    names_.swap(names);
    keys_.clear();
    key_starts_.clear();
    order_.clear();
    for (size_t i = 0; i < names_.size(); ++i) {
        Add_Key(names_[i]);
        order_.push_back(static_cast<uint32_t>(i));
    }
    if (key_starts_.empty()) key_starts_.push_back(0);
    Radix_Sort_Names(order_, scratch_, [this](uint32_t n) { return Key(n); });
    // Equal names are neighbours in file order: the first spelling stays, the last value wins.
    entries_.clear();
    for (const uint32_t n : order_) {
        if (!entries_.empty() && Key(entries_.back().name) == Key(n))
            entries_.back().value = static_cast<int32_t>(n);
        else
            entries_.push_back({n, static_cast<int32_t>(n)});
    }
}

std::optional<int32_t> TRecord_Names::Find(std::string_view name) const {
    const auto it = Lower_Bound(name);
    if (it != entries_.end() && Compare_Key(Key(it->name), name) == 0) return it->value;
    return std::nullopt;
}

TData_File_Parser::TData_File_Parser(const std::string& file_name)
    : TData_File_Parser(platform::TText_Reader(file_name), file_name) {}

TData_File_Parser::TData_File_Parser(platform::TText_Reader reader, std::string file_name)
    : file_(std::move(reader)), file_name_(std::move(file_name)) {}

void TData_File_Parser::Set_Error_List(TError_Lines* list) {
    errors_ = list;
    Find_Begin();
}

void TData_File_Parser::Next_Line() {
    file_.Read_Line(line_);
    at_file_end_ = file_.At_End();
}

bool TData_File_Parser::Is_Begin_Line() const { return line_.find("*BEGIN*") != std::string::npos; }

bool TData_File_Parser::Is_End() const { return at_file_end_ || line_.find("*END*") != std::string::npos; }

void TData_File_Parser::Find_Begin() {
    while (!end_) {
        Next_Line();
        if (Is_End()) {
            end_ = true;
            break;
        }
        if (Is_Begin_Line()) {
            // The two lines after the marker are skipped whatever they hold; running out of lines
            // here leaves no record.
            for (int skip = 0; skip < 2 && !end_; ++skip) {
                if (file_.At_End()) {
                    end_ = true;
                    break;
                }
                Next_Line();
            }
            return;
        }
    }
    if (errors_) errors_->push_back("Cannot find *BEGIN*");
}

void TData_File_Parser::Read_Field() {
    Next_Line();
    if (Is_End()) {
        end_ = true;
        return;
    }
    const size_t assign = line_.find(":=");
    if (assign != std::string::npos) {
        field_name_ = platform::Trim(std::string_view(line_).substr(0, assign));
        field_value_ = platform::Trim(std::string_view(line_).substr(assign + 2));
        if (!field_name_.empty()) return;
    } else if (line_.find("//") != std::string::npos) {
        field_name_ = "//";
        field_value_ = {};
        return;
    }
    field_name_ = {};
    field_value_ = {};
}

bool TData_File_Parser::Read_Record(TRecord_Names& names, TRecord_Values& values) {
    values.clear();
    record_names_.clear();
    while (!end_) {
        Read_Field();
        if (end_ || field_name_.empty()) break;
        values.emplace_back(field_value_);
        record_names_.emplace_back(field_name_);
    }
    field_name_ = {};
    field_value_ = {};
    names.Assign(record_names_);
    return !names.Empty();
}
