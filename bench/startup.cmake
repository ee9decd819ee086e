# Start-up to the first message shown, beside the start-up of an empty Qt window.
if(TARGET pemo)
  add_executable(empty_qt_window ${CMAKE_CURRENT_LIST_DIR}/empty_qt_window.cpp)
  target_link_libraries(empty_qt_window PRIVATE Qt6::Widgets pemo_warnings)
  pemo_add_bench(bench_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp
    LIBS pemo_dog_builder)
  target_compile_definitions(bench_startup PRIVATE
    PEMO_PROGRAM="$<TARGET_FILE:pemo>" EMPTY_WINDOW_PROGRAM="$<TARGET_FILE:empty_qt_window>")
  add_dependencies(bench_startup pemo empty_qt_window)
endif()
