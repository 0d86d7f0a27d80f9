print(“Merhaba dünya”)
