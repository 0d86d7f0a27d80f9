from random import (randint,
    choice)
isimler = ["Ali", "Ayşe", "Mert"]
print("Şanslı kişi:", choice(isimler))
print("Şanslı sayı:", randint(1, 100))
