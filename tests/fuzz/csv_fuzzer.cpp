// Every reader of comma-separated text.
#include "base/utility/csv_reader.h"
#include "fuzz/fuzz_target.h"
#include "services/web/online_sheet_reader.h"

namespace Velmora {

// Runs each input through three readers and drops the results. The seed has a quoted comma,
// doubled quotes, an empty field and both line endings.
std::vector<std::string> Fuzz::Seeds() { return {"id,name\r\n1,\"a, \"\"b\"\"\"\n2,\n,,\n"}; }

void Fuzz::Check(const std::string& input) {
    CSVReader::LoadCSV(input);
    CSVReader::LoadCSVRevice(input);
    OnlineSheetReader::FlatSheet{OnlineSheetReader::CSVToSheet(input)};
}

}  // namespace Velmora
