gunler = ("Pazartesi", "Salı", "Çarşamba")
dersler = [["Matematik", "Fizik"], ["Tarih"], ["Kimya", "Biyoloji", "Müzik"]]
for i in range(len(gunler)):
    print(gunler[i] + ":", ", ".join(dersler[i]))
toplam = sum(len(d) for d in dersler)
print("Toplam ders:", toplam)
en_yogun = gunler[dersler.index(max(dersler, key=len))]
print("En yoğun gün:", en_yogun)
