ad = input("Adınız: ")
vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
print(ad, "ortalamanız:", ortalama)
if ortalama >= 50:
    print("Dersi geçtiniz, tebrikler!")
else:
    print("Maalesef dersten kaldınız.")
print("İyi günler", ad)
