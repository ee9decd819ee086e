if(TARGET pemo_qt)
  pemo_add_bench(bench_preview_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/preview_paint_bench.cpp
    LIBS pemo_qt)
endif()
