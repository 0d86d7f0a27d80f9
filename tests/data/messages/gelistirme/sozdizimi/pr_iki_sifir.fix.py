ay = 8
gun = 9
print(ay + gun)
