sayi = int(input("Bir sayı: "))
kare = sayi * sayi
kup = kare * sayi
print("Karesi: ", kare)
print("Küpü: ", kup)
