// Makes what the debug mode needs: a content file with a new private key, and the enciphered password for the sheet.
#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "debug/mode/cryptography.h"

// Each run makes a new key pair, so the printed cell can be read only with the key file from the
// same run.
int main(int argc, char** argv) {
    using namespace Velmora;
    std::string sheetID, output;

    CLI::App line("Reads a password from standard input and prints the text for the sheet's first cell.",
                  "velmora-debug-key");
    line.add_option("--sheet-id", sheetID, "The spreadsheet that will hold the cell")->required();
    line.add_option("-o,--output", output, "The content file for the key; end its name in .local.json")->required();
    // Returns from main on bad options or a request for help, before any password is read.
    CLI11_PARSE(line, argc, argv);

    try {
        std::string password;
        if (!std::getline(std::cin, password) || password.empty()) throw std::runtime_error("no password was given");
        const Cryptography::RSAKeyPair key = Cryptography::CreateRSAKey();
        const std::string cell = Cryptography::Encrypt(key.publicKey, password);

        const nlohmann::json access{
            {"type", "DebugAccess"}, {"DEBUGSYSTEM_LOGINPASS_SHEETID", sheetID}, {"PRIVATE_KEY", key.privateKey}};
        // Must come before the file is opened: a newly created file then gets no permissions for
        // group or others.
        umask(S_IRWXG | S_IRWXO);
        std::ofstream file(output);
        file << nlohmann::json{{"DebugAccess", access}}.dump(2) << std::endl;
        // The endl above has flushed the text, so a failed write shows here and no cell is printed
        // without its key.
        if (!file) throw std::runtime_error("cannot write " + output);
        fmt::print("{}\n", cell);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "velmora-debug-key: {}\n", failure.what());
        return 1;
    }
}
