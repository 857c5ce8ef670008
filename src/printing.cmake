# Printing and comparison.
list(APPEND PLINDRAKE_APP_SOURCES
)
