notlar = [70, 45, 90]
sirali = sorted(notlar)
print("En düşük:", sirali[0])
