#pragma once
// The speech table of a campaign: every line AI ships may say, loaded from the races' and the
// specific speech files, saved with the campaign, and drawn from by the ships' speech operation.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "foundation/typed_lists.h"

class TSave_Writer;
class TSave_Reader;

// What the speech table needs to know of a ship that speaks or is spoken to.
struct TSpeech_Party {
    Object_ID ID = 0;
    std::string Race_Name;
    uint8_t Target_Type = 0;  // a space-object type
    std::string Enemy_Class_Name;
    std::string Descriptive_Class_Name;
};

class TSpeech_Class {
public:
    // Eight parallel lists, one row per line; rows are 1-based in the word lists.
    std::vector<std::string> Speakers;      // as passed to Load_File
    std::vector<std::string> Target_Races;  // as written; "any" (any case) matches every race
    std::vector<std::string> Source_Types;  // lower-cased
    std::vector<std::string> Target_Types;  // lower-cased
    TWordList Friend_Types;                 // 1 Any, 2 Friend, 3 Enemy, 4 Player
    TWordList Events;                       // speech event 1..8
    TWordList Chances;                      // per cent
    std::vector<std::string> Texts;

    int32_t Count() const { return static_cast<int32_t>(Texts.size()); }
    void Clear();

    // Appends the lines of a speech file spoken by Speaker (a race name or a specific speech
    // identifier). Faults are shown under "Speech Class Data File Errors: " and give false; rows
    // added stay either way.
    bool Load_File(const std::string& speaker, const std::string& file_name);

    // The eight lists: four string lists, three word lists, the texts. A read replaces the table
    // only when the whole record was read and its lists are of one length (else
    // platform::ERead_Error); lists of different lengths are refused when written (ESave_Refused).
    void Save(TSave_Writer& stream) const;
    void Load(TSave_Reader& stream);
    // The eight lists are of one length.
    bool Lists_Agree() const;

    // Draws one of the first ten lines that fit the event, their chance roll, the friend type, the
    // source's race, the target's race and both ship types; fills its placeholders and adds
    // "<source name> - <text>" to the HUD in Colour. False when no line fits, when a placeholder
    // present has no value, or without a campaign, source or target.
    bool Pick_Speech(uint16_t event, const TSpeech_Party* source, const TSpeech_Party* target, bool is_friend,
                     uint32_t colour) const;

    bool operator==(const TSpeech_Class&) const = default;
};
