klasor = r"C:\Users\ali\Belgeler"
dosya_adi = input("Dosya adı: ")
tam_yol = klasor + "\\" + dosya_adi + ".txt"
print("Kaydedilecek yer:", tam_yol)
print("Yol uzunluğu:", len(tam_yol))
