yas = int(input("Yaşınız: "))
if yas < 12:
    bilet = 20
else:
    bilet = 50
print(f"Sinema bileti: {bilet} TL")
