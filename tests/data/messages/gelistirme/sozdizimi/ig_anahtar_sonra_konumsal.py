def us_al(taban, us=2):
    return taban ** us

while True:
    try:
        sayi = int(input("Bir sayı girin: "))
        break
    except ValueError:
        print("Bu bir tam sayı değil.")

print(f"{sayi} sayısının karesi: {us_al(sayi)}")
print(f"{sayi} sayısının küpü: {us_al(us=3, sayi)}")
