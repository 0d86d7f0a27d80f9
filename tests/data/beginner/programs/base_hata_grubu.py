hatalar = [KeyboardInterrupt(), ValueError("bozuk sayı")]
raise BaseExceptionGroup("iki hata birden", hatalar)
