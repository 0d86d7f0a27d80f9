import time
print("Hazırlanıyor")
bekleme = 0saniye
time.sleep(bekleme)
print("Başla!")
