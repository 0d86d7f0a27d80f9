klasor = "C:\\Belgeler\\"
dosya = input("Dosya adı: ")
tam_yol = klasor + dosya + ".txt"
print("Dosya yolu:", tam_yol)
print("Yol uzunluğu:", len(tam_yol))
