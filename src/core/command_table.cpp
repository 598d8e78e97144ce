#include "core/command_table.h"

#include "core/commands.h"

namespace core {

using namespace commands;

// clang-format off
const std::array<CommandRow, 17> CommandTable{{
    // button      caption          spoken name                            description
    {"Command2",  u"X+Y",          u"X плюс Y",                           u"Сумма чисел X и Y",                          addXY},
    {"Command4",  u"X-Y",          u"X минус Y",                          u"Разность чисел X и Y",                       subtractXY},
    {"Command6",  u"X*Y",          u"X умножить на Y",                    u"Произведение чисел X и Y",                   multiplyXY},
    {"Command5",  u"X/Y",          u"X разделить на Y",                   u"Частное от деления X на Y",                  divideXY},
    {"Command10", u"1/X",          u"1 разделить на X",                   u"Число, обратное X: единица, делённая на X",  reciprocalX},
    {"Command3",  u"sqr",          u"Квадратный корень",                  u"Квадратный корень из X",                     squareRootX},
    {"Command7",  u"Sin",          u"Синус",                              u"Синус X (X в радианах)",                     sineX},
    {"Command8",  u"Cos",          u"Косинус",                            u"Косинус X (X в радианах)",                   cosineX},
    {"Command9",  u"tg",           u"Тангенс",                            u"Тангенс X (X в радианах)",                   tangentX},
    {"Command17", u"e^x",          u"2,7 в степени X",                    u"2,7 (не число e) в степени X",               powerOfX},
    {"Command12", u"n!",           u"Факториал",                          u"Факториал X",                                factorialX},
    {"Command16", u"Dec-Hex",      u"Из десятичной в шестнадцатеричную",  u"X из десятичной записи в шестнадцатеричную", decimalToHex},
    {"Command15", u"Dec-Oct",      u"Из десятичной в восьмеричную",       u"X из десятичной записи в восьмеричную",      decimalToOct},
    {"Command14", u"Hex-Dec",      u"Из шестнадцатеричной в десятичную",  u"X из шестнадцатеричной записи в десятичную", hexToDecimal},
    {"Command13", u"Oct-Dec",      u"Из восьмеричной в десятичную",       u"X из восьмеричной записи в десятичную",      octToDecimal},
    {"Command11", u"очистить",     u"Очистить",                           u"Очистить поля X, Y и результат",             clearFields},
    {"Command1",  u"До свидания!", u"До свидания!",                       u"Спросить, покидаете ли вы программу, и выйти из неё", sayGoodbye},
}};
// clang-format on

const CommandRow* findCommand(std::string_view button) {
    for (const CommandRow& row : CommandTable) {
        if (row.button == button) return &row;
    }
    return nullptr;
}

}  // namespace core
