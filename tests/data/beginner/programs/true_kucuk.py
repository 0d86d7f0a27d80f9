devam = true
while devam:
    devam = False
