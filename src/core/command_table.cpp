#include "core/command_table.h"

#include "core/commands.h"

namespace core {

using namespace commands;

const std::array<CommandRow, 17> CommandTable{{
    {"Command2", u"X+Y", addXY},
    {"Command4", u"X-Y", subtractXY},
    {"Command6", u"X*Y", multiplyXY},
    {"Command5", u"X/Y", divideXY},
    {"Command10", u"1/X", reciprocalX},
    {"Command3", u"sqr", squareRootX},
    {"Command7", u"Sin", sineX},
    {"Command8", u"Cos", cosineX},
    {"Command9", u"tg", tangentX},
    {"Command17", u"e^x", powerOfX},
    {"Command12", u"n!", factorialX},
    {"Command16", u"Dec-Hex", decimalToHex},
    {"Command15", u"Dec-Oct", decimalToOct},
    {"Command14", u"Hex-Dec", hexToDecimal},
    {"Command13", u"Oct-Dec", octToDecimal},
    {"Command11", u"очистить", clearFields},
    {"Command1", u"До свидания!", sayGoodbye},
}};

const CommandRow* findCommand(std::string_view button) {
    for (const CommandRow& row : CommandTable) {
        if (row.button == button) return &row;
    }
    return nullptr;
}

}  // namespace core
