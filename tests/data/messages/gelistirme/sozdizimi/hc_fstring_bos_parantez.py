uzunluk = float(input("Uzunluk (m): "))
genislik = float(input("Genişlik (m): "))
alan = uzunluk * genislik
print(f"Odanın alanı {} metrekaredir.")
