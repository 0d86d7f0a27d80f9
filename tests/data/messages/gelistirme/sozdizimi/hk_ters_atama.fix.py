# Bonus puan ekleme
puan = int(input("Puanın: "))
bonus = 5
yeni_puan = puan + bonus
print("Yeni puanın:", yeni_puan)
