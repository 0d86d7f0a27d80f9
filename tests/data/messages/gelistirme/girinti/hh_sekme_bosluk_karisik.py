toplam = 0
for i in range(1, 6):
        kare = i * i
	toplam += kare
print("İlk 5 sayının kareleri toplamı:", toplam)
