sayi = int(input("Bir sayı gir: "))
kare = sayi * sayi
kup = kare * sayi
print(f"{sayi} sayısının karesi {kare}, küpü {kup}")
