notlar = [70, 45, 90]
sirali = notlar.sort()
print("En düşük:", sirali[0])
