klasor = "C:\\Odevler\\"
dosya = input("Dosya adı: ")
yol = klasor + dosya + ".txt"
print("Dosya şuraya kaydedilecek:", yol)
