ust = int(input("Üst sınır: "))
sayac = 0
for sayi in range(1, ust + 1):
    if sayi % 7 == 0:
    sayac += 1
print("7'ye bölünen sayı adedi:", sayac)
