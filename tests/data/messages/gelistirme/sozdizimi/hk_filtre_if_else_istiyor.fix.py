# Sıfırın üstündeki sıcaklıklar
sicakliklar = [12, -3, 7, -8, 0, 15]
pozitifler = [s for s in sicakliklar if s > 0]
print("Sıfırın üstü:", pozitifler)
print("Adet:", len(pozitifler))
