# Copies the installed data beside the library, as far as the repository holds any: cmake -DSOURCE=... -DTARGET=... -P
if(EXISTS "${SOURCE}")
    file(REMOVE_RECURSE "${TARGET}")
    file(COPY "${SOURCE}/" DESTINATION "${TARGET}")
endif()
