# Bonus puan ekleme
puan = int(input("Puanın: "))
bonus = 5
puan + bonus = yeni_puan
print("Yeni puanın:", yeni_puan)
