notlar = [90, 85, 77,
         64, 58,
         100, 45]
gecenler = [n for n in notlar if n >= 50]
print(len(gecenler), 'kişi geçti')
