# cmake -DHEADER=game_event.h -DOUTPUT=game_event_names.inc -P hub_names.cmake
# Writes a statement for each member of the event hub that gives the signal its own name, for the log. A declaration
# that this reads wrongly does not compile.
file(READ ${HEADER} header)
# A semicolon would split the list of matches, so each stands in as a control character.
string(ASCII 1 end)
string(REPLACE ";" "${end}" header "${header}")
string(REGEX MATCHALL "Signal<[^${end}]*>[ \t\r\n]+[A-Za-z_][A-Za-z_0-9]*${end}" declarations "${header}")
set(statements "// Made from src/model/game_event.h by cmake/hub_names.cmake.\n")
foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE ".*[ \t\r\n]([A-Za-z_0-9]+)${end}$" "\\1" member "${declaration}")
    string(APPEND statements "${member}.SetName(\"${member}\");\n")
endforeach()
# Left alone when unchanged, so that only a change of members builds the hub again.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${statements}" @ONLY)
