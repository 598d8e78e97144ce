/*
 * Defines the one table that ties each CommandId to its texts, its kind and the handler that runs
 * it. commandRow() in the header indexes this array directly by the id's number, so the order of
 * the rows has to follow the order of the enum. The table is a constant expression, which lets the
 * check below it run while compiling and leaves nothing to set up at program start. The header's
 * extern declaration, seen first, gives the constexpr array external linkage, so other sources can
 * link to it.
 */
#include "core/command_table.h"

#include "core/commands.h"

namespace core {

using namespace commands;
using enum CommandId;
using enum CommandKind;

// clang-format off
constexpr std::array<CommandRow, kCommandCount> CommandTable{{
    // id          caption          spoken name                            description                                     kind
    {AddXY,        u"X+Y",          u"X плюс Y",                           u"Сумма чисел X и Y",                          Computing, addXY},
    {SubtractXY,   u"X-Y",          u"X минус Y",                          u"Разность чисел X и Y",                       Computing, subtractXY},
    {MultiplyXY,   u"X*Y",          u"X умножить на Y",                    u"Произведение чисел X и Y",                   Computing, multiplyXY},
    {DivideXY,     u"X/Y",          u"X разделить на Y",                   u"Частное от деления X на Y",                  Computing, divideXY},
    {ReciprocalX,  u"1/X",          u"1 разделить на X",                   u"Число, обратное X, то есть единица, делённая на X", Computing, reciprocalX},
    {SquareRootX,  u"sqr",          u"Квадратный корень",                  u"Число, квадрат которого равен X, то есть квадратный корень из X", Computing, squareRootX},
    {SineX,        u"Sin",          u"Синус",                              u"Синус X, где X в радианах",                  Computing, sineX},
    {CosineX,      u"Cos",          u"Косинус",                            u"Косинус X, где X в радианах",                Computing, cosineX},
    {TangentX,     u"tg",           u"Тангенс",                            u"Тангенс X, где X в радианах",                Computing, tangentX},
    {PowerOfX,     u"e^x",          u"2,7 в степени X",                    u"Число 2,7, а не e, в степени X",             Computing, powerOfX},
    {FactorialX,   u"n!",           u"Факториал",                          u"Произведение чисел от 1 до X, то есть факториал X", Computing, factorialX},
    {DecimalToHex, u"Dec-Hex",      u"Из десятичной в шестнадцатеричную",  u"Десятичное число X, округлённое до целого и записанное шестнадцатеричными цифрами", Computing, decimalToHex},
    {DecimalToOct, u"Dec-Oct",      u"Из десятичной в восьмеричную",       u"Десятичное число X, округлённое до целого и записанное восьмеричными цифрами", Computing, decimalToOct},
    {HexToDecimal, u"Hex-Dec",      u"Из шестнадцатеричной в десятичную",  u"Число, записанное в X шестнадцатеричными цифрами, в десятичной записи", Computing, hexToDecimal},
    {OctToDecimal, u"Oct-Dec",      u"Из восьмеричной в десятичную",       u"Число, записанное в X восьмеричными цифрами, в десятичной записи", Computing, octToDecimal},
    {ClearFields,  u"очистить",     u"Очистить",                           u"Очистить поля X, Y и результат",             Clear,     clearFields},
    {SayGoodbye,   u"До свидания!", u"До свидания!",                       u"Спросить, покидаете ли вы программу, и выйти из неё", Leave, sayGoodbye},
}};
// clang-format on

// commandRow() finds a row by its index.
constexpr bool eachRowAtItsIndex() {
    // A row left out at the end is caught too: the array's length is fixed by kCommandCount, so
    // the missing row is zero-filled, and its id 0 reads as AddXY at index 16.
    for (std::size_t i = 0; i < CommandTable.size(); ++i) {
        // With the first two rows swapped, index 0 would hold SubtractXY, whose number is 1, and
        // the check fails at once.
        if (static_cast<std::size_t>(CommandTable[i].id) != i) return false;
    }
    // Here each id has appeared exactly once, since equal ids cannot sit at two indexes.
    return true;
}
// Only the ids are compared: a row's texts, kind and handler must be matched to its id by hand.
static_assert(eachRowAtItsIndex(), "a command's row is not at the index of its CommandId");

}  // namespace core
