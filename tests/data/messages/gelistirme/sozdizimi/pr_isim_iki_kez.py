2kat = 4
print(2kat * 2)
