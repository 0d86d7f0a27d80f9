kod = "print(1"
exec(kod)
