# Sıfırın üstündeki sıcaklıklar
sicakliklar = [12, -3, 7, -8, 0, 15]
pozitifler = [s if s > 0 for s in sicakliklar]
print("Sıfırın üstü:", pozitifler)
print("Adet:", len(pozitifler))
