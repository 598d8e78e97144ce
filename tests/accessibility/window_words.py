"""What a screen reader learns of the window as a whole, which the AT-SPI and
the Orca test both check."""

# The window carries the title, which Orca says on arrival and for its title
# key. The application is named in Latin letters, as its command and window
# class are: Orca makes the path of its settings for it of the name's Latin
# letters and digits.
TITLE, APPLICATION = "Зорвандик", "zorvandik"
CLEARED = "Поля очищены"  # what is told after "Очистить"
