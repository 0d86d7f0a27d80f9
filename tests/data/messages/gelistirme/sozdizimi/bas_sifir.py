kod = 007
print(kod)
