#pragma once
// The campaign file of a new, empty campaign written value by value from the layout itself, not
// through the campaign: items 1..31 in their order, each replaceable, so tests can pin the layout
// and write files the campaign would never write (old versions, lists that disagree).

#include <functional>
#include <map>
#include <string>

class TSave_Writer;

namespace campaign_test {

using Layout_Item = std::function<void(TSave_Writer&)>;

// Cipher start 7, Version, then every item; Replaced items are written by their function instead.
// Version leaves out what older files lack: the collision rules (item 13) before "1.14", storage
// and prices (items 30, 31) before "1.12".
std::string Layout_File(const std::string& version, const std::map<int, Layout_Item>& replaced = {});

// Writes Count empty string lists, word lists ...: each a zero count.
void Write_Empty_Lists(TSave_Writer& writer, int count);

}  // namespace campaign_test
