ay = 08
gun = 09
print(ay + gun)
