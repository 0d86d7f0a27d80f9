print("Dik üçgenin kenarları: 3 ve 4")
c = (3 ** 2 + 4 ** 2) ** 0.5
print("Hipotenüs:", c)
if c == 5:
    print("Bu bir 3-4-5 üçgeni.")
