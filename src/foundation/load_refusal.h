#pragma once
// The readers' side of a refused saved game: files that read, but whose contents do not make one
// game that can be played, or that name a file outside the folder they are joined to.

#include <stdexcept>
#include <string>
#include <string_view>

// A saved game the reader refuses though its files read. Its text is named in the box, after the
// path of the file that holds the refused value.
class ELoad_Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file name a saved game gives is looked up only inside the folder the game joins it to: one that
// leads out of it (Leads_Out_Of_Folder) refuses the load, an ELoad_Refused of this text: "The file
// name "<Name>" <What> leads out of its folder." (What, when given, says what the name is for: "for
// the mesh of object 3").
std::string Leading_Out_Refusal(std::string_view name, std::string_view what = {});
