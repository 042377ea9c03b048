/*
 * Loads event definitions into Event_Classes, one per record at the slot of the record's number.
 * Each record's scalar fields come first, then its triggers, then its results. Every trigger and
 * result resolves its type text against the matching enum table and then reads as many parameters
 * as that type takes, capped at three. Load_Event_Classes frees the table, runs the loader and
 * reports its faults.
 */
#include "gamedata/event_class.h"

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "gamedata/content_loader.h"

TContent_Table<TEvent_Class> Event_Classes;

namespace {

class TEvent_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        // Store_At creates the definition at slot n and returns it for filling in place.
        TEvent_Class& e = Event_Classes.Store_At(n, std::make_unique<TEvent_Class>());
        if (Read_Str("Event Name", e.Name)) Set_Record_Name(e.Name);
        Read_Word("Event Group ID", e.Group_ID);
        Read_Bool("Event Enabled", e.Enabled);
        Read_Bool("Event Permanent", e.Permanent);
        Read_Str("Event Triggered Only On Map", e.Only_On_Map);
        Read_Str("Trigger Conditionals", e.Trigger_Conditionals);

        uint16_t triggers = 0;
        Read_Word("Number of Triggers", triggers);
        e.Triggers.resize(static_cast<size_t>(Bounded(triggers)));
        for (int32_t i = 1; i <= Bounded(triggers); ++i) {
            TEvent_Trigger_Class& t = e.Triggers[static_cast<size_t>(i - 1)];
            const std::string p = Numbered_Key("Trigger ", i, "");
            // Only the types with a text: 31 and 32 (the job-only types) can never come from a file.
            t.Type = Read_Type(p, Trigger_Type_Low, Trigger_Type_High, Trigger_Type_To_Str);
            // An unmatched trigger type comes back as 0, and the parameter count is then the one
            // for type 0.
            Read_Params(p, Trigger_Param_Count(t.Type), t.Params);
        }

        uint16_t results = 0;
        Read_Word("Number of Results", results);
        e.Results.resize(static_cast<size_t>(Bounded(results)));
        for (int32_t i = 1; i <= Bounded(results); ++i) {
            TEvent_Result_Class& r = e.Results[static_cast<size_t>(i - 1)];
            const std::string p = Numbered_Key("Result ", i, "");
            // Results use the result type range and table; the same fallback to 0 applies.
            r.Type = Read_Type(p, Result_Type_Low, Result_Type_High, Result_Type_To_Str);
            Read_Params(p, Result_Param_Count(r.Type), r.Params);
        }
    }

private:
    // The last type whose text equals the key's value exactly; 0 and the unmatched-value line when
    // none does (an empty or missing value included).
    uint8_t Read_Type(const std::string& p, int low, int high, void (*to_str)(uint8_t, std::string&)) {
        std::string text;
        const std::string key = p + " Type";
        Read_Str(key, text);
        // An empty or missing value skips matching entirely and falls to the unmatched branch.
        const auto type = text.empty() ? std::nullopt : Match_Enum_Text(text, low, high, to_str, Exact_Case);
        if (!type) {
            Unknown_Value(text, key);
            return 0;
        }
        return static_cast<uint8_t>(*type);
    }

    void Read_Params(const std::string& p, uint8_t count, std::array<std::string, 4>& params) {
        // At most three parameters are read whatever count the type gives, so element 3 always
        // keeps its default. With a count of 2, parameters 1 and 2 are read into elements 0 and 1.
        for (int32_t k = 1; k <= 3 && k <= Bounded(count); ++k)
            Read_Str(Numbered_Key(p + " Param ", k, ""), params[static_cast<size_t>(k - 1)]);
    }
};

}  // namespace

bool Load_Event_Classes(const std::string& file_name) {
    Free_Event_Classes();
    TEvent_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Event Class Data File Errors: ");
}

void Free_Event_Classes() { Event_Classes.Clear(); }
