print("Tarla hesaplama programı")
uzunluk = float(input("Tarlanın uzunluğu (m): "))
genislik = float(input("Tarlanın genişliği (m): "))
alan = uzunluk * genislik

dekar = alan / 1000
print("Tarlanın alanı:", alan, "metrekare")
print("Bu da", dekar, "dekar eder.")
if dekar > 3:
    print("Büyük bir tarla.")
