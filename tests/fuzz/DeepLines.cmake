# Feeds PROGRAM two lines of a million operators each, a+a+...+a (the tree grows to the left) and
# a+(a+(...(a)...)) (it grows to the right), which no rule simplifies, so that every step from
# the build to the release meets the whole depth. Checks the shape of both answers: the texts
# exactly, each outline by its number of items; then the diagnosis and the build of both. Then the
# same for a line of typed keys.
set(n 1000000)
math(EXPR inner "${n} - 1")

string(REPEAT "+a" ${n} tail)
string(REPEAT "+ a " ${inner} leftPostfix)
string(REPEAT "(" ${n} opening)
string(REPEAT ")+(a)" ${n} leftInfix)
set(left "a${tail}")
set(leftPostfix "a a ${leftPostfix}+")
set(leftInfix "${opening}a${leftInfix}")

string(REPEAT "a+(" ${n} head)
string(REPEAT ")" ${n} closing)
string(REPEAT "a " ${n} operands)
string(REPEAT "+ " ${inner} operators)
string(REPEAT "(a)+(" ${n} rightInfix)
set(right "${head}a${closing}")
set(rightPostfix "${operands}a ${operators}+")
set(rightInfix "${rightInfix}a${closing}")

file(WRITE ${WORK}/deep_lines.txt "${left}\n${right}\n")
execute_process(COMMAND ${PROGRAM} --fields
                        input,postfix,outline,infix,simplified_outline,simplified_infix
                        ${WORK}/deep_lines.txt
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()

# Both outlines of an answer list every node: 2n+1 items each.
math(EXPR items "2 * (2 * ${n} + 1)")
foreach(shape left right)
    string(FIND "${output}" "\n" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "no answer for the ${shape}-deep line")
    endif()
    string(SUBSTRING "${output}" 0 ${end} answer)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${output}" ${next} -1 output)

    set(infix "${${shape}Infix}")
    set(begin "{\"input\":\"${${shape}}\",\"postfix\":\"${${shape}Postfix}\",\"outline\":[[1,\"+\"],")
    set(middle "\"a\"]],\"infix\":\"${infix}\",\"simplified_outline\":[[1,\"+\"],")
    set(finish "\"a\"]],\"simplified_infix\":\"${infix}\"}")
    string(LENGTH "${answer}" length)
    string(LENGTH "${begin}" beginLength)
    string(LENGTH "${finish}" finishLength)
    math(EXPR finishStart "${length} - ${finishLength}")
    string(SUBSTRING "${answer}" 0 ${beginLength} actualBegin)
    string(SUBSTRING "${answer}" ${finishStart} -1 actualFinish)
    string(FIND "${answer}" "${middle}" middleAt)
    if(NOT actualBegin STREQUAL begin OR middleAt EQUAL -1 OR NOT actualFinish STREQUAL finish)
        message(FATAL_ERROR "the ${shape}-deep answer does not give the expected texts")
    endif()

    # Every outline item, and only an item, ends in "].
    string(REPLACE "\"]" "" stripped "${answer}")
    string(LENGTH "${stripped}" strippedLength)
    math(EXPR actualItems "(${length} - ${strippedLength}) / 2")
    if(NOT actualItems EQUAL items)
        message(FATAL_ERROR "the ${shape}-deep answer lists ${actualItems} items, not ${items}")
    endif()
endforeach()
if(NOT output STREQUAL "")
    message(FATAL_ERROR "more answers than lines")
endif()

# The build of both trees, told a token at a time: the right-deep line stacks every operand before
# its first operator, the left-deep one never more than two; both keep one tree.
execute_process(COMMAND ${PROGRAM} --fields diagnosis,build_steps ${WORK}/deep_lines.txt
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --fields diagnosis,build_steps exited with ${status}")
endif()
math(EXPR operands "${n} + 1")
set(begin "{\"diagnosis\":{\"well_formed\":true},\"build_steps\":[{\"token\":\"a\",\"trees\":1},")
set(finish "{\"token\":\"+\",\"trees\":1},{\"token\":\"\",\"kept\":true,\"dropped\":0}]}")
foreach(shape left right)
    string(FIND "${output}" "\n" end)
    string(SUBSTRING "${output}" 0 ${end} answer)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${output}" ${next} -1 output)
    string(LENGTH "${answer}" length)
    string(LENGTH "${begin}" beginLength)
    string(LENGTH "${finish}" finishLength)
    math(EXPR finishStart "${length} - ${finishLength}")
    string(SUBSTRING "${answer}" 0 ${beginLength} actualBegin)
    string(SUBSTRING "${answer}" ${finishStart} -1 actualFinish)
    string(FIND "${answer}" "\"trees\":3}" three)
    string(FIND "${answer}" "\"trees\":${operands}}" deepest)
    if(NOT actualBegin STREQUAL begin OR NOT actualFinish STREQUAL finish)
        message(FATAL_ERROR "the ${shape}-deep build does not begin and end as it should")
    endif()
    if((shape STREQUAL "left" AND NOT three EQUAL -1) OR
       (shape STREQUAL "right" AND deepest EQUAL -1))
        message(FATAL_ERROR "the ${shape}-deep build does not stack its trees as it should")
    endif()
endforeach()

# A million keys of each kind that the filter must weigh against the whole text, typed: opening
# brackets, blanks after the operand, closing brackets.
string(REPEAT " " ${n} blanks)
set(keys "${opening}a${blanks}${closing}")
file(WRITE ${WORK}/deep_keys.txt "${keys}\n")
execute_process(COMMAND ${PROGRAM} --typed --fields typed,refused,enabled,diagnosis,simplified_infix
                        ${WORK}/deep_keys.txt
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --typed exited with ${status}")
endif()
if(NOT output STREQUAL "{\"typed\":\"${keys}\",\"refused\":[],\"enabled\":true,\
\"diagnosis\":{\"well_formed\":true},\"simplified_infix\":\"a\"}\n")
    message(FATAL_ERROR "the typed keys do not give the expected answer")
endif()
