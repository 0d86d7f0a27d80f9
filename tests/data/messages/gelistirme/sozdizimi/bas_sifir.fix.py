kod = 7
print(kod)
