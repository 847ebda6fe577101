# Compiles FieldTagsMustNotCompile.cpp as it is (must succeed), then once per case (must fail
# with an error at the case's line, not a missing header).
set(src "${SOURCE_DIR}/platform/business/common/tests/FieldTagsMustNotCompile.cpp")
set(args -std=c++20 -fsyntax-only "-I${SOURCE_DIR}" "${src}")
execute_process(COMMAND "${CXX}" ${args} RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the allowed uses do not compile:\n${out}")
endif()
foreach(case BIND_OTHER_RECORD BIND_NUMBER QUERY_OTHER_RECORD QUERY_NAME_NOT_DECLARED ORDER_OTHER_RECORD
             FIELDS_NAME_NOT_DECLARED PART_OTHER_RECORD COUNT_OTHER_RECORD)
  execute_process(COMMAND "${CXX}" -DPX_CASE_${case} ${args} RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${case} compiles, but must not")
  endif()
  if(NOT out MATCHES "FieldTagsMustNotCompile.cpp:[0-9]+:[0-9]+:" OR NOT out MATCHES "error" OR out MATCHES "fatal error")
    message(FATAL_ERROR "${case} fails for another reason:\n${out}")
  endif()
  message(STATUS "${case}: refused")
endforeach()
