gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"]
n = int(input("Kaçıncı gün (1-5)? "))
print('Seçtiğiniz gün: ", gunler[n - 1])
print("Hafta içi gün sayısı:", len(gunler))
print("Sonraki günler:", gunler[n:])
