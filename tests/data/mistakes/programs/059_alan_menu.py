# girdi: 2 | 6
print("1- Kare  2- Daire")
secim = input("Seçiminiz: ")
olcu = float(input("Ölçü: "))
if secim == "1":
    print("Karenin alanı:", olcu * olcu)
elif secim == "2":
    print("Dairenin alanı:", round(3.14 * olcu * olcu, 2))
else:
    print("Geçersiz seçim")
