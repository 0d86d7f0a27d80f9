1inci = 5
print(1inci * 2)
