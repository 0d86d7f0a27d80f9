yas = int("on iki")
