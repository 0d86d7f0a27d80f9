kelimeler = ["masa", "pencere", "göz", "kapı", "ayakkabı"]
sirali = sorted(kelimeler, key=len)
print("Kısadan uzuna:", sirali)
print("En uzun:", sirali[-1])
print("Toplam harf:", sum(len(k) for k in kelimeler))
