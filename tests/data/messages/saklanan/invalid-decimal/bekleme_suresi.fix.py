import time
print("Hazırlanıyor")
bekleme = 0
time.sleep(bekleme)
print("Başla!")
